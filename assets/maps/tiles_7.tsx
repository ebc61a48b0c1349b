<?xml version='1.0' encoding='UTF-8'?>
<tileset version="1.8" name="tiles_7" tilecount="389" tilewidth="52" tileheight="52" spacing="4" margin="2" columns="24">
 <image source="../images/1x/tiles_7.png" width="1344" height="952" />
 <tile id="92">
  <properties>
   <property name="drawn" value="0,48,52,4" />
  </properties>
 </tile>
 <tile id="94">
  <properties>
   <property name="drawn" value="0,0,52,28" />
  </properties>
 </tile>
 <tile id="95">
  <properties>
   <property name="drawn" value="48,48,4,4" />
  </properties>
 </tile>
 <tile id="98">
  <properties>
   <property name="drawn" value="0,0,28,28" />
  </properties>
 </tile>
 <tile id="99">
  <properties>
   <property name="drawn" value="0,48,4,4" />
  </properties>
 </tile>
 <tile id="102">
  <properties>
   <property name="drawn" value="24,0,28,28" />
  </properties>
 </tile>
 <tile id="103">
  <properties>
   <property name="drawn" value="0,22,52,30" />
  </properties>
 </tile>
 <tile id="105">
  <properties>
   <property name="drawn" value="0,0,52,28" />
  </properties>
 </tile>
 <tile id="106">
  <properties>
   <property name="drawn" value="46,48,6,4" />
  </properties>
 </tile>
 <tile id="109">
  <properties>
   <property name="drawn" value="0,48,6,4" />
  </properties>
 </tile>
 <tile id="112">
  <properties>
   <property name="drawn" value="0,22,52,30" />
  </properties>
 </tile>
 <tile id="114">
  <properties>
   <property name="drawn" value="0,0,52,28" />
  </properties>
 </tile>
 <tile id="116">
  <properties>
   <property name="drawn" value="0,0,52,28" />
  </properties>
 </tile>
 <tile id="118">
  <properties>
   <property name="drawn" value="0,0,52,28" />
  </properties>
 </tile>
 <tile id="119">
  <properties>
   <property name="drawn" value="0,40,52,12" />
  </properties>
 </tile>
 <tile id="121">
  <properties>
   <property name="drawn" value="0,0,52,28" />
  </properties>
 </tile>
 <tile id="124">
  <properties>
   <property name="drawn" value="0,48,4,4" />
  </properties>
 </tile>
 <tile id="127">
  <properties>
   <property name="drawn" value="24,0,28,28" />
  </properties>
 </tile>
 <tile id="128">
  <properties>
   <property name="drawn" value="0,22,52,30" />
  </properties>
 </tile>
 <tile id="130">
  <properties>
   <property name="drawn" value="0,0,52,28" />
  </properties>
 </tile>
 <tile id="131">
  <properties>
   <property name="drawn" value="32,48,20,4" />
  </properties>
 </tile>
 <tile id="134">
  <properties>
   <property name="drawn" value="0,48,6,4" />
  </properties>
 </tile>
 <tile id="137">
  <properties>
   <property name="drawn" value="0,22,52,30" />
  </properties>
 </tile>
 <tile id="139">
  <properties>
   <property name="drawn" value="0,0,52,28" />
  </properties>
 </tile>
 <tile id="141">
  <properties>
   <property name="drawn" value="0,0,52,28" />
  </properties>
 </tile>
 <tile id="143">
  <properties>
   <property name="drawn" value="0,0,52,28" />
  </properties>
 </tile>
 <tile id="144">
  <properties>
   <property name="drawn" value="0,48,52,4" />
  </properties>
 </tile>
 <tile id="146">
  <properties>
   <property name="drawn" value="0,0,52,28" />
  </properties>
 </tile>
 <tile id="151">
  <properties>
   <property name="drawn" value="0,22,52,30" />
  </properties>
 </tile>
 <tile id="155">
  <properties>
   <property name="drawn" value="0,48,6,4" />
  </properties>
 </tile>
 <tile id="158">
  <properties>
   <property name="drawn" value="0,22,52,30" />
  </properties>
 </tile>
 <tile id="161">
  <properties>
   <property name="drawn" value="0,0,52,28" />
  </properties>
 </tile>
 <tile id="163">
  <properties>
   <property name="drawn" value="0,0,52,28" />
  </properties>
 </tile>
 <tile id="164">
  <properties>
   <property name="drawn" value="0,48,52,4" />
  </properties>
 </tile>
 <tile id="166">
  <properties>
   <property name="drawn" value="0,0,52,28" />
  </properties>
 </tile>
 <tile id="167">
  <properties>
   <property name="drawn" value="48,48,4,4" />
  </properties>
 </tile>
 <tile id="172">
  <properties>
   <property name="drawn" value="24,0,28,28" />
  </properties>
 </tile>
 <tile id="173">
  <properties>
   <property name="drawn" value="0,22,52,30" />
  </properties>
 </tile>
 <tile id="175">
  <properties>
   <property name="drawn" value="46,48,6,4" />
  </properties>
 </tile>
 <tile id="180">
  <properties>
   <property name="drawn" value="0,22,52,30" />
  </properties>
 </tile>
 <tile id="182">
  <properties>
   <property name="drawn" value="0,0,52,28" />
  </properties>
 </tile>
 <tile id="184">
  <properties>
   <property name="drawn" value="0,0,52,28" />
  </properties>
 </tile>
 <tile id="186">
  <properties>
   <property name="drawn" value="0,0,52,28" />
  </properties>
 </tile>
 <tile id="187">
  <properties>
   <property name="drawn" value="0,42,52,10" />
  </properties>
 </tile>
 <tile id="189">
  <properties>
   <property name="drawn" value="0,0,52,28" />
  </properties>
 </tile>
 <tile id="190">
  <properties>
   <property name="drawn" value="48,48,4,4" />
  </properties>
 </tile>
 <tile id="195">
  <properties>
   <property name="drawn" value="0,22,52,30" />
  </properties>
 </tile>
 <tile id="197">
  <properties>
   <property name="drawn" value="46,48,6,4" />
  </properties>
 </tile>
 <tile id="202">
  <properties>
   <property name="drawn" value="0,22,52,30" />
  </properties>
 </tile>
 <tile id="205">
  <properties>
   <property name="drawn" value="0,0,52,28" />
  </properties>
 </tile>
 <tile id="207">
  <properties>
   <property name="drawn" value="0,0,52,28" />
  </properties>
 </tile>
 <tile id="208">
  <properties>
   <property name="drawn" value="0,48,52,4" />
  </properties>
 </tile>
 <tile id="212">
  <properties>
   <property name="drawn" value="0,48,4,4" />
  </properties>
 </tile>
 <tile id="215">
  <properties>
   <property name="drawn" value="0,22,52,30" />
  </properties>
 </tile>
 <tile id="218">
  <properties>
   <property name="drawn" value="0,48,6,4" />
  </properties>
 </tile>
 <tile id="221">
  <properties>
   <property name="drawn" value="0,22,52,30" />
  </properties>
 </tile>
 <tile id="225">
  <properties>
   <property name="drawn" value="46,0,6,52" />
  </properties>
 </tile>
 <tile id="226">
  <properties>
   <property name="drawn" value="0,0,28,52" />
  </properties>
 </tile>
 <tile id="227">
  <properties>
   <property name="drawn" value="46,14,6,38" />
  </properties>
 </tile>
 <tile id="228">
  <properties>
   <property name="drawn" value="0,14,26,38" />
  </properties>
 </tile>
 <tile id="229">
  <properties>
   <property name="drawn" value="0,30,24,22" />
  </properties>
 </tile>
 <tile id="230">
  <properties>
   <property name="drawn" value="0,0,28,22" />
  </properties>
 </tile>
 <tile id="231">
  <properties>
   <property name="drawn" value="46,0,6,52" />
  </properties>
 </tile>
 <tile id="232">
  <properties>
   <property name="drawn" value="0,0,28,52" />
  </properties>
 </tile>
 <tile id="233">
  <properties>
   <property name="drawn" value="46,14,6,38" />
  </properties>
 </tile>
 <tile id="234">
  <properties>
   <property name="drawn" value="0,14,26,38" />
  </properties>
 </tile>
 <tile id="235">
  <properties>
   <property name="drawn" value="0,30,24,22" />
  </properties>
 </tile>
 <tile id="236">
  <properties>
   <property name="drawn" value="0,0,28,22" />
  </properties>
 </tile>
 <tile id="237">
  <properties>
   <property name="drawn" value="40,0,12,52" />
  </properties>
 </tile>
 <tile id="238">
  <properties>
   <property name="drawn" value="0,0,28,52" />
  </properties>
 </tile>
 <tile id="239">
  <properties>
   <property name="drawn" value="40,14,12,38" />
  </properties>
 </tile>
 <tile id="240">
  <properties>
   <property name="drawn" value="0,14,26,38" />
  </properties>
 </tile>
 <tile id="241">
  <properties>
   <property name="drawn" value="0,30,24,22" />
  </properties>
 </tile>
 <tile id="242">
  <properties>
   <property name="drawn" value="0,0,28,22" />
  </properties>
 </tile>
 <tile id="243">
  <properties>
   <property name="drawn" value="46,0,6,52" />
  </properties>
 </tile>
 <tile id="244">
  <properties>
   <property name="drawn" value="0,0,28,52" />
  </properties>
 </tile>
 <tile id="245">
  <properties>
   <property name="drawn" value="46,14,6,38" />
  </properties>
 </tile>
 <tile id="246">
  <properties>
   <property name="drawn" value="0,14,28,38" />
  </properties>
 </tile>
 <tile id="247">
  <properties>
   <property name="drawn" value="0,30,24,22" />
  </properties>
 </tile>
 <tile id="248">
  <properties>
   <property name="drawn" value="0,0,28,22" />
  </properties>
 </tile>
 <tile id="249">
  <properties>
   <property name="drawn" value="0,38,52,14" />
  </properties>
 </tile>
 <tile id="250">
  <properties>
   <property name="drawn" value="0,0,52,12" />
  </properties>
 </tile>
 <tile id="251">
  <properties>
   <property name="drawn" value="30,38,22,14" />
  </properties>
 </tile>
 <tile id="252">
  <properties>
   <property name="drawn" value="0,38,22,14" />
  </properties>
 </tile>
 <tile id="253">
  <properties>
   <property name="drawn" value="0,38,52,14" />
  </properties>
 </tile>
 <tile id="254">
  <properties>
   <property name="drawn" value="0,0,52,12" />
  </properties>
 </tile>
 <tile id="255">
  <properties>
   <property name="drawn" value="30,38,22,14" />
  </properties>
 </tile>
 <tile id="256">
  <properties>
   <property name="drawn" value="0,38,22,14" />
  </properties>
 </tile>
 <tile id="257">
  <properties>
   <property name="drawn" value="0,38,52,14" />
  </properties>
 </tile>
 <tile id="258">
  <properties>
   <property name="drawn" value="0,0,52,12" />
  </properties>
 </tile>
 <tile id="259">
  <properties>
   <property name="drawn" value="30,38,22,14" />
  </properties>
 </tile>
 <tile id="260">
  <properties>
   <property name="drawn" value="0,38,22,14" />
  </properties>
 </tile>
 <tile id="261">
  <properties>
   <property name="drawn" value="0,38,52,14" />
  </properties>
 </tile>
 <tile id="262">
  <properties>
   <property name="drawn" value="0,0,52,12" />
  </properties>
 </tile>
 <tile id="263">
  <properties>
   <property name="drawn" value="30,38,22,14" />
  </properties>
 </tile>
 <tile id="264">
  <properties>
   <property name="drawn" value="0,38,22,14" />
  </properties>
 </tile>
 <tile id="265">
  <properties>
   <property name="drawn" value="42,48,10,4" />
  </properties>
 </tile>
 <tile id="266">
  <properties>
   <property name="drawn" value="0,48,30,4" />
  </properties>
 </tile>
 <tile id="267">
  <properties>
   <property name="drawn" value="42,0,10,50" />
  </properties>
 </tile>
 <tile id="268">
  <properties>
   <property name="drawn" value="0,0,30,50" />
  </properties>
 </tile>
 <tile id="269">
  <properties>
   <property name="drawn" value="44,36,8,16" />
  </properties>
 </tile>
 <tile id="270">
  <properties>
   <property name="drawn" value="0,36,30,16" />
  </properties>
 </tile>
 <tile id="271">
  <properties>
   <property name="drawn" value="46,0,6,10" />
  </properties>
 </tile>
 <tile id="272">
  <properties>
   <property name="drawn" value="0,0,30,14" />
  </properties>
 </tile>
 <tile id="273">
  <properties>
   <property name="drawn" value="30,38,22,14" />
  </properties>
 </tile>
 <tile id="274">
  <properties>
   <property name="drawn" value="0,42,36,10" />
  </properties>
 </tile>
 <tile id="275">
  <properties>
   <property name="drawn" value="34,0,18,52" />
  </properties>
 </tile>
 <tile id="276">
  <properties>
   <property name="drawn" value="0,0,38,52" />
  </properties>
 </tile>
 <tile id="277">
  <properties>
   <property name="drawn" value="0,44,52,8" />
  </properties>
 </tile>
 <tile id="278">
  <properties>
   <property name="drawn" value="0,0,52,12" />
  </properties>
 </tile>
 <tile id="279">
  <properties>
   <property name="drawn" value="44,0,8,52" />
  </properties>
 </tile>
 <tile id="280">
  <properties>
   <property name="drawn" value="0,0,12,52" />
  </properties>
 </tile>
 <tile id="281">
  <properties>
   <property name="drawn" value="44,44,8,8" />
  </properties>
 </tile>
 <tile id="282">
  <properties>
   <property name="drawn" value="44,44,8,8" />
  </properties>
 </tile>
 <tile id="283">
  <properties>
   <property name="drawn" value="44,44,8,8" />
  </properties>
 </tile>
 <tile id="284">
  <properties>
   <property name="drawn" value="44,44,8,8" />
  </properties>
 </tile>
 <tile id="285">
  <properties>
   <property name="drawn" value="0,44,52,8" />
  </properties>
 </tile>
 <tile id="286">
  <properties>
   <property name="drawn" value="0,0,52,12" />
  </properties>
 </tile>
 <tile id="287">
  <properties>
   <property name="drawn" value="44,0,8,52" />
  </properties>
 </tile>
 <tile id="288">
  <properties>
   <property name="drawn" value="0,0,12,52" />
  </properties>
 </tile>
 <tile id="289">
  <properties>
   <property name="drawn" value="44,44,8,8" />
  </properties>
 </tile>
 <tile id="290">
  <properties>
   <property name="drawn" value="46,46,6,6" />
  </properties>
 </tile>
 <tile id="291">
  <properties>
   <property name="drawn" value="44,44,8,8" />
  </properties>
 </tile>
 <tile id="292">
  <properties>
   <property name="drawn" value="44,44,8,8" />
  </properties>
 </tile>
 <tile id="293">
  <properties>
   <property name="drawn" value="0,44,52,8" />
  </properties>
 </tile>
 <tile id="294">
  <properties>
   <property name="drawn" value="0,0,52,12" />
  </properties>
 </tile>
 <tile id="295">
  <properties>
   <property name="drawn" value="44,0,8,52" />
  </properties>
 </tile>
 <tile id="296">
  <properties>
   <property name="drawn" value="0,0,12,52" />
  </properties>
 </tile>
 <tile id="297">
  <properties>
   <property name="drawn" value="44,44,8,8" />
  </properties>
 </tile>
 <tile id="298">
  <properties>
   <property name="drawn" value="44,44,8,8" />
  </properties>
 </tile>
 <tile id="299">
  <properties>
   <property name="drawn" value="44,44,8,8" />
  </properties>
 </tile>
 <tile id="300">
  <properties>
   <property name="drawn" value="44,44,8,8" />
  </properties>
 </tile>
 <tile id="301">
  <properties>
   <property name="drawn" value="0,44,52,8" />
  </properties>
 </tile>
 <tile id="302">
  <properties>
   <property name="drawn" value="0,0,52,12" />
  </properties>
 </tile>
 <tile id="303">
  <properties>
   <property name="drawn" value="44,0,8,52" />
  </properties>
 </tile>
 <tile id="304">
  <properties>
   <property name="drawn" value="0,0,12,52" />
  </properties>
 </tile>
 <tile id="305">
  <properties>
   <property name="drawn" value="44,44,8,8" />
  </properties>
 </tile>
 <tile id="306">
  <properties>
   <property name="drawn" value="44,44,8,8" />
  </properties>
 </tile>
 <tile id="307">
  <properties>
   <property name="drawn" value="44,44,8,8" />
  </properties>
 </tile>
 <tile id="308">
  <properties>
   <property name="drawn" value="44,44,8,8" />
  </properties>
 </tile>
 <tile id="309">
  <properties>
   <property name="drawn" value="0,8,52,44" />
  </properties>
 </tile>
 <tile id="310">
  <properties>
   <property name="drawn" value="0,8,52,44" />
  </properties>
 </tile>
 <tile id="311">
  <properties>
   <property name="drawn" value="0,8,52,44" />
  </properties>
 </tile>
 <tile id="312">
  <properties>
   <property name="drawn" value="0,8,52,44" />
  </properties>
 </tile>
 <tile id="316">
  <properties>
   <property name="drawn" value="2,0,50,52" />
  </properties>
 </tile>
 <tile id="317">
  <properties>
   <property name="drawn" value="0,0,50,52" />
  </properties>
 </tile>
 <tile id="318">
  <properties>
   <property name="drawn" value="2,0,50,52" />
  </properties>
 </tile>
 <tile id="319">
  <properties>
   <property name="drawn" value="0,0,50,52" />
  </properties>
 </tile>
 <tile id="320">
  <properties>
   <property name="drawn" value="50,48,2,4" />
  </properties>
 </tile>
 <tile id="321">
  <properties>
   <property name="drawn" value="0,40,52,12" />
  </properties>
 </tile>
 <tile id="322">
  <properties>
   <property name="drawn" value="0,40,52,12" />
  </properties>
 </tile>
 <tile id="323">
  <properties>
   <property name="drawn" value="0,48,2,4" />
  </properties>
 </tile>
 <tile id="324">
  <properties>
   <property name="drawn" value="46,0,6,28" />
  </properties>
 </tile>
 <tile id="325">
  <properties>
   <property name="drawn" value="0,0,52,30" />
  </properties>
 </tile>
 <tile id="326">
  <properties>
   <property name="drawn" value="0,0,52,30" />
  </properties>
 </tile>
 <tile id="327">
  <properties>
   <property name="drawn" value="0,0,6,28" />
  </properties>
 </tile>
 <tile id="328">
  <properties>
   <property name="drawn" value="46,32,6,20" />
  </properties>
 </tile>
 <tile id="329">
  <properties>
   <property name="drawn" value="0,28,52,24" />
  </properties>
 </tile>
 <tile id="330">
  <properties>
   <property name="drawn" value="0,28,52,24" />
  </properties>
 </tile>
 <tile id="331">
  <properties>
   <property name="drawn" value="0,32,8,20" />
  </properties>
 </tile>
 <tile id="332">
  <properties>
   <property name="drawn" value="46,0,6,2" />
  </properties>
 </tile>
 <tile id="333">
  <properties>
   <property name="drawn" value="0,0,52,2" />
  </properties>
 </tile>
 <tile id="334">
  <properties>
   <property name="drawn" value="0,0,52,4" />
  </properties>
 </tile>
 <tile id="335">
  <properties>
   <property name="drawn" value="0,0,6,2" />
  </properties>
 </tile>
 <tile id="336">
  <properties>
   <property name="drawn" value="8,0,44,52" />
  </properties>
 </tile>
 <tile id="338">
  <properties>
   <property name="drawn" value="0,6,12,26" />
  </properties>
 </tile>
 <tile id="339">
  <properties>
   <property name="drawn" value="2,0,50,52" />
  </properties>
 </tile>
 <tile id="340">
  <properties>
   <property name="drawn" value="0,0,30,32" />
  </properties>
 </tile>
 <tile id="341">
  <properties>
   <property name="drawn" value="4,0,34,52" />
  </properties>
 </tile>
 <tile id="342">
  <properties>
   <property name="drawn" value="14,4,32,48" />
  </properties>
 </tile>
 <tile id="343">
  <properties>
   <property name="drawn" value="4,0,34,52" />
  </properties>
 </tile>
 <tile id="344">
  <properties>
   <property name="drawn" value="12,0,34,52" />
  </properties>
 </tile>
 <tile id="345">
  <properties>
   <property name="drawn" value="42,0,10,52" />
  </properties>
 </tile>
 <tile id="347">
  <properties>
   <property name="drawn" value="0,26,36,26" />
  </properties>
 </tile>
 <tile id="348">
  <properties>
   <property name="drawn" value="26,0,26,52" />
  </properties>
 </tile>
 <tile id="350">
  <properties>
   <property name="drawn" value="0,0,40,52" />
  </properties>
 </tile>
 <tile id="351">
  <properties>
   <property name="drawn" value="16,10,24,42" />
  </properties>
 </tile>
 <tile id="352">
  <properties>
   <property name="drawn" value="6,0,42,52" />
  </properties>
 </tile>
 <tile id="353">
  <properties>
   <property name="drawn" value="2,0,48,52" />
  </properties>
 </tile>
 <tile id="354">
  <properties>
   <property name="drawn" value="2,0,48,52" />
  </properties>
 </tile>
 <tile id="355">
  <properties>
   <property name="drawn" value="10,30,30,22" />
  </properties>
 </tile>
 <tile id="356">
  <properties>
   <property name="drawn" value="10,0,32,52" />
  </properties>
 </tile>
 <tile id="357">
  <properties>
   <property name="drawn" value="8,0,38,52" />
  </properties>
 </tile>
 <tile id="358">
  <properties>
   <property name="drawn" value="2,0,48,52" />
  </properties>
 </tile>
 <tile id="359">
  <properties>
   <property name="drawn" value="10,10,32,42" />
  </properties>
 </tile>
 <tile id="360">
  <properties>
   <property name="drawn" value="2,0,48,52" />
  </properties>
 </tile>
 <tile id="361">
  <properties>
   <property name="drawn" value="20,28,32,24" />
  </properties>
 </tile>
 <tile id="362">
  <properties>
   <property name="drawn" value="2,0,40,52" />
  </properties>
 </tile>
 <tile id="363">
  <properties>
   <property name="drawn" value="4,0,44,52" />
  </properties>
 </tile>
 <tile id="364">
  <properties>
   <property name="drawn" value="4,18,44,34" />
  </properties>
 </tile>
 <tile id="365">
  <properties>
   <property name="drawn" value="6,0,40,52" />
  </properties>
 </tile>
 <tile id="366">
  <properties>
   <property name="drawn" value="24,20,28,32" />
  </properties>
 </tile>
 <tile id="367">
  <properties>
   <property name="drawn" value="0,8,52,44" />
  </properties>
 </tile>
 <tile id="368">
  <properties>
   <property name="drawn" value="0,8,32,44" />
  </properties>
 </tile>
 <tile id="369">
  <properties>
   <property name="drawn" value="4,6,46,46" />
  </properties>
 </tile>
 <tile id="370">
  <properties>
   <property name="drawn" value="6,12,40,40" />
  </properties>
 </tile>
 <tile id="371">
  <properties>
   <property name="drawn" value="8,12,34,40" />
  </properties>
 </tile>
 <tile id="372">
  <properties>
   <property name="drawn" value="4,24,46,28" />
  </properties>
 </tile>
 <tile id="373">
  <properties>
   <property name="drawn" value="4,0,44,52" />
  </properties>
 </tile>
 <tile id="374">
  <properties>
   <property name="drawn" value="10,0,32,34" />
  </properties>
 </tile>
 <tile id="375">
  <properties>
   <property name="drawn" value="8,0,36,52" />
  </properties>
 </tile>
 <tile id="376">
  <properties>
   <property name="drawn" value="8,0,36,38" />
  </properties>
 </tile>
 <tile id="377">
  <properties>
   <property name="drawn" value="0,0,52,48" />
  </properties>
 </tile>
 <tile id="378">
  <properties>
   <property name="drawn" value="40,42,12,10" />
  </properties>
 </tile>
 <tile id="379">
  <properties>
   <property name="drawn" value="0,36,38,16" />
  </properties>
 </tile>
 <tile id="380">
  <properties>
   <property name="drawn" value="32,0,20,52" />
  </properties>
 </tile>
 <tile id="382">
  <properties>
   <property name="drawn" value="0,24,34,28" />
  </properties>
 </tile>
 <tile id="383">
  <properties>
   <property name="drawn" value="0,0,52,16" />
  </properties>
 </tile>
 <tile id="384">
  <properties>
   <property name="drawn" value="0,0,34,20" />
  </properties>
 </tile>
 <tile id="385">
  <properties>
   <property name="drawn" value="8,12,34,28" />
  </properties>
 </tile>
 <tile id="386">
  <properties>
   <property name="drawn" value="0,2,52,48" />
  </properties>
 </tile>
 <tile id="387">
  <properties>
   <property name="drawn" value="0,2,52,48" />
  </properties>
 </tile>
 <tile id="388">
  <properties>
   <property name="drawn" value="8,8,36,36" />
  </properties>
 </tile>
</tileset>
